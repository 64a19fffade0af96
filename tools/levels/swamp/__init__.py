"""The Swamp: one module per level ("s07.py") and room ("s07_2.py")."""
