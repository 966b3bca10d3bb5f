"""Lays out boards from the drawings in library/. docs/levels.md tells how the parts work together."""
