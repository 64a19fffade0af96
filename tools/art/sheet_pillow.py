"""Makes sure the sheet tools run under a Python that has Pillow.

Pillow comes from Debian's python3-pil, which only Debian's own interpreter
sees. A python3 earlier on PATH (a version manager's, say) may lack it: then
the tool is started again under /usr/bin/python3.
"""

import os
import sys

DEBIAN_PYTHON = "/usr/bin/python3"


def require_pillow(tool):
    try:
        import PIL  # noqa: F401
    except ImportError:
        if os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON) and os.path.exists(DEBIAN_PYTHON):
            os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
        sys.exit(f"{tool}: Pillow is missing; install python3-pil (bash tools/setup/install-deps.sh --content)")
