"""The hidden bonus level "F1" ("f01.py")."""
