"""The Castle: one module per level ("c07.py") and room ("c07_2.py")."""
