"""Small framed scenes of each chapter, shared by the chapter-select cards and
the level-select chapter icons: forest, castle, swamp and the mystery chapter.

`framed_card` draws the frame, clips the chapter's scene into it and sets the
chapter's name on a ribbon at the bottom.
"""

import characters as C
import palette as P
import scenery as S
import widgets as U
from svgkit import OUTLINE, circle, group, path, rect, text


def _forest(s, x, y, w, h):
    f = P.FOREST
    return [S.sky(s, ("#22456e",) + f["sky"][1:], x, y, w, h),
            S.rays(s, x + w * 0.7, y - 10, h * 1.2, 40, 4, opacity=0.18),
            S.hills(s, y + h * 0.72, h * 0.05, 1.0, "#4f8f95", x0=x, x1=x + w, bottom=y + h),
            group([S.round_tree(s, x + w * fx, y + h * 0.8, h * fh, h * fh * 0.6, "#2f6a6e", seed=i) for i, (fx, fh) in
                   enumerate(((0.12, 0.7), (0.85, 0.8), (0.5, 0.45)))]),
            S.mist(s, x + w / 2, y + h * 0.78, w * 0.6, h * 0.08, colour=f["mist"], opacity=0.4),
            S.hills(s, y + h * 0.86, h * 0.03, 0.7, "#3f8a5a", x0=x, x1=x + w, bottom=y + h, light="#6fbf6a"),
            S.fireflies(s, 5, seed=2, x0=x + 10, y0=y + 20, x1=x + w - 10, y1=y + h * 0.6),
            U.orb(s, x + w * 0.78, y + h * 0.4, h * 0.07, "green"),
            C.place(C.zub(s, look=(0.3, -0.2)), x + w * 0.36, y + h * 0.5, h * 0.0028)]


def _castle(s, x, y, w, h):
    c = P.CASTLE
    tower = "#3b3e55"
    return [S.sky(s, ("#1a1d3a", "#3a3d6a", "#8a6a7a"), x, y, w, h),
            S.moon(s, x + w * 0.8, y + h * 0.2, h * 0.08),
            S.stars(s, 10, seed=4, x0=x, y0=y, x1=x + w, y1=y + h * 0.4),
            # Castle silhouette: keep and two towers with lit windows.
            path(f"M{x + w * 0.15},{y + h} L{x + w * 0.15},{y + h * 0.38} L{x + w * 0.11},{y + h * 0.38} "
                 f"L{x + w * 0.22},{y + h * 0.2} L{x + w * 0.33},{y + h * 0.38} L{x + w * 0.29},{y + h * 0.38} "
                 f"L{x + w * 0.29},{y + h * 0.5} L{x + w * 0.71},{y + h * 0.5} L{x + w * 0.71},{y + h * 0.3} "
                 f"L{x + w * 0.67},{y + h * 0.3} L{x + w * 0.78},{y + h * 0.12} L{x + w * 0.89},{y + h * 0.3} "
                 f"L{x + w * 0.85},{y + h * 0.3} L{x + w * 0.85},{y + h} Z", fill=tower, stroke=OUTLINE,
                 stroke_width=3, stroke_linejoin="round"),
            group([rect(x + w * fx, y + h * fy, w * 0.045, h * 0.07, w * 0.02, fill=c["flame"]) for fx, fy in
                   ((0.2, 0.45), (0.755, 0.38), (0.4, 0.6), (0.56, 0.6))]),
            group([rect(x + w * (0.29 + 0.07 * i), y + h * 0.45, w * 0.04, h * 0.05, fill=tower) for i in range(6)]),
            path(f"M{x + w * 0.42},{y + h} L{x + w * 0.42},{y + h * 0.8} A{w * 0.08},{w * 0.08} 0 0 1 "
                 f"{x + w * 0.58},{y + h * 0.8} L{x + w * 0.58},{y + h} Z", fill=P.WOOD_DARK, stroke=OUTLINE,
                 stroke_width=2.5),
            S.torch(s, x + w * 0.34, y + h * 0.82, scale=h * 0.0025),
            S.torch(s, x + w * 0.66, y + h * 0.82, scale=h * 0.0025),
            rect(x, y + h * 0.93, w, h * 0.07, fill=P.STONE_DARK)]


def _swamp(s, x, y, w, h):
    sw = P.SWAMP
    return [S.sky(s, ("#2d2444", "#5a4a7a", "#7a8a5a"), x, y, w, h),
            S.moon(s, x + w * 0.3, y + h * 0.25, h * 0.1),
            S.dead_tree(x + w * 0.82, y + h * 0.85, h * 0.85, "#2a3028", lean=-0.05, seed=3),
            S.dead_tree(x + w * 0.1, y + h * 0.85, h * 0.55, "#3a3a50", lean=0.05, seed=5),
            S.mist(s, x + w / 2, y + h * 0.7, w * 0.6, h * 0.08, colour=sw["mist"], opacity=0.35),
            S.water(s, y + h * 0.78, y + h, (sw["water"], sw["water_dark"]), seed=2, x0=x, x1=x + w),
            S.lily_pad(x + w * 0.3, y + h * 0.88, h * 0.08),
            S.reeds(x, x + w * 0.2, y + h * 0.8, "#2c3f2e", seed=1, height=h * 0.25),
            S.fireflies(s, 6, seed=7, x0=x + 10, y0=y + 30, x1=x + w - 10, y1=y + h * 0.7, colour=sw["accent"])]


def _mystery(s, x, y, w, h):
    return [S.sky(s, ("#1a1230", "#3a2560", "#5a3a80"), x, y, w, h),
            S.stars(s, 16, seed=12, x0=x, y0=y, x1=x + w, y1=y + h),
            circle(x + w / 2, y + h * 0.45, h * 0.4, fill=s.radial([(0, "#d6a8ff", 0.5), (1, "#d6a8ff", 0)])),
            text(x + w / 2, y + h * 0.62, "?", h * 0.55, fill=s.linear(["#f4e6ff", "#b98cf0"]), stroke_width=h * 0.05)]


SCENES = {"forest": _forest, "castle": _castle, "swamp": _swamp, "mystery": _mystery}
RIBBON = {"forest": "green", "castle": "orange", "swamp": "purple", "mystery": "grey"}


def framed_card(s, x, y, w, h, scene, name, ribbon_h=None, pressed=False, lock=False, name_size=None):
    """A chapter card: outlined frame, clipped scene, name ribbon; pressed = darkened and glowing."""
    r = min(w, h) * 0.12
    border = 7
    inner = (x + border, y + border, w - 2 * border, h - 2 * border)
    ribbon_h = ribbon_h or h * 0.2
    light, mid, dark = P.BUTTON[RIBBON[scene]]
    clip = s.clip(rect(*inner, r * 0.7))
    parts = [rect(x, y + 4, w, h, r, fill=OUTLINE, opacity=0.35),
             rect(x, y, w, h, r, fill=s.linear([P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK]), stroke=OUTLINE, stroke_width=4),
             group(SCENES[scene](s, *inner), clip_path=clip),
             rect(*inner, r * 0.7, fill="none", stroke=OUTLINE, stroke_width=3)]
    if lock:
        parts.append(U.padlock(s, x + w * 0.78, y + h * 0.2, w * 0.18))
    ry = y + h - border - ribbon_h - 4
    parts += [path(f"M{x - 4},{ry + 6} L{x + w + 4},{ry + 6} L{x + w - 4},{ry + ribbon_h / 2 + 6} "
                   f"L{x + w + 4},{ry + ribbon_h + 6} L{x - 4},{ry + ribbon_h + 6} L{x + 4},{ry + ribbon_h / 2 + 6} Z",
                   fill=dark, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
              rect(x + 8, ry, w - 16, ribbon_h, ribbon_h * 0.3, fill=s.linear([light, mid]), stroke=OUTLINE,
                   stroke_width=3.5),
              text(x + w / 2, ry + ribbon_h * 0.72, name, name_size or ribbon_h * 0.62)]
    if pressed:
        parts.append(rect(x, y, w, h, r, fill="#120a24", opacity=0.25))
        parts.append(rect(x - 1, y - 1, w + 2, h + 2, r, fill="none", stroke="#fff6c0", stroke_width=3))
    return group(parts)
