"""The asset builder and the libraries that asset scripts draw and compose with."""
