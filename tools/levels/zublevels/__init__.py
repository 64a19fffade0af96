"""Level description language and the Tiled writer (see kit.py)."""
