"""The colours of the art set: Zub, the interface, and one palette per chapter.

Every drawing takes its colours from here so that the screens stay one family.
Colours are "#rrggbb" strings; gradients are listed top (light) to bottom.
"""

# Zub: teal-blue fluff, big eyes, pink cheeks.
ZUB_LIGHT = "#a6f7e6"
ZUB_MID = "#3fc4b3"
ZUB_DARK = "#1c7a88"
ZUB_BELLY = "#dcfff5"
CHEEK = "#ff8fb1"
# Zub charged with a power: light, mid, dark body colours.
ZUB_POWER = {
    "blue": ("#b4dbff", "#4a8ff2", "#213f9f"),
    "red": ("#ffb9ad", "#ee5050", "#981d35"),
    "yellow": ("#fff5b0", "#f6cb3a", "#b97512"),
}
EYE_WHITE = "#ffffff"
PUPIL = "#1b1424"

# Interface: night-blue panels with gold trim, and button colours.
PANEL_TOP = "#3d3f8f"
PANEL_BOTTOM = "#1d1a4a"
PANEL_TRIM = "#f5c542"
PANEL_TRIM_DARK = "#b9802a"
GOLD_LIGHT = "#fff1a8"
GOLD = "#ffc933"
GOLD_DARK = "#d68a16"
TEXT_LIGHT = "#fffbea"
TEXT_GOLD = "#ffd84a"

BUTTON = {
    "green": ("#9cf06a", "#3fb53a", "#1f7a2c"),
    "blue": ("#8fd8ff", "#3a8fe0", "#1f4f9e"),
    "orange": ("#ffd27a", "#ff9a2e", "#c25a12"),
    "red": ("#ff9a8a", "#f0483e", "#a3202a"),
    "purple": ("#d6a8ff", "#9a5ae0", "#5a2a9e"),
    "teal": ("#8ff0e0", "#2fc0b0", "#157a78"),
    "grey": ("#d0d4dc", "#8a92a0", "#4e5566"),
}

WOOD_LIGHT = "#d99a5b"
WOOD = "#a8673a"
WOOD_DARK = "#6b3d22"
WOOD_GRAIN = "#8a5030"

STONE_LIGHT = "#a9afbd"
STONE = "#7b8293"
STONE_DARK = "#4d5262"

# Splash and loading screen gradient, so the maker's logo is drawn for it.
SPLASH_TOP = "#5f63c4"
SPLASH_BOTTOM = "#1a1a45"

# Chapter palettes: sky top to bottom, far, middle and near layers, accent.
FOREST = {
    "sky": ("#27456b", "#3f7a8c", "#8cc4b0"),
    "far": "#4f8f95", "mid": "#2f6a6e", "near": "#1d4a4e",
    "mist": "#d8f4ec", "accent": "#b6ff9a", "leaf": "#5fbf6a", "leaf_dark": "#2e7d4a",
}
CASTLE = {
    "sky": ("#2a2d45", "#4a4c6a", "#6e6a78"),
    "far": "#5b5f72", "mid": "#474b5e", "near": "#34374a",
    "torch": "#ffb347", "flame": "#ffdf6e", "banner": "#a83a4a", "accent": "#ffcf7a",
}
SWAMP = {
    "sky": ("#2d2444", "#4a3f66", "#6b7a5a"),
    "far": "#4d5a4a", "mid": "#36453a", "near": "#232e28",
    "water": "#3d5a48", "water_dark": "#22352b", "accent": "#c8ff6a", "purple": "#7a5a9e",
    "mist": "#b9c9a6",
}
NIGHT = {
    "sky": ("#141a4a", "#2c3a7a", "#5b6fb0"),
    "far": "#33407a", "mid": "#232c5c", "near": "#161c3e", "mist": "#aab8ff",
}

# The power and item colours, kept the same as in the play sprites.
ORB = {
    "green": ("#d8ffb0", "#52d23c", "#1e7a2a"),
    "blue": ("#d4f0ff", "#3aa0ff", "#1a3fa8"),
    "red": ("#ffd0c0", "#ff4a3a", "#9a1020"),
    "yellow": ("#fffad0", "#ffd21f", "#c07a00"),
}
