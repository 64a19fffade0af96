"""The Mystic Forest: one module per level ("m07.py") and room ("m07_2.py")."""
