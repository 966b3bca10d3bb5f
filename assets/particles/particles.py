"""The particle systems that are read from files."""

from assetkit.palette import WHITE
from assetkit.svg import centred, circle, glow

BLUE_SPARKS = {
    "texture": "spark_particle.png",
    "blend": "additive",
    "count": 24,
    "duration": 0.1,
    "emissionRate": 240,
    "life": 0.7,
    "lifeVariance": 0.15,
    "angleVariance": 180,
    "speed": 130,
    "speedVariance": 50,
    "gravity": [0, -120],
    "startSize": 26,
    "startSizeVariance": 8,
    "endSize": 4,
    "startColor": [0.45, 0.75, 1, 1],
    "endColor": [0.2, 0.35, 1, 0],
}

SOAP_BUBBLES = {
    "texture": "bubbleSoap.png",
    "count": 20,
    "duration": 0.4,
    "emissionRate": 50,
    "life": 0.9,
    "lifeVariance": 0.3,
    "angle": 90,
    "angleVariance": 40,
    "speed": 70,
    "speedVariance": 30,
    "gravity": [0, 30],
    "startSize": 6,
    "endSize": 18,
    "endSizeVariance": 6,
    "endColor": [1, 1, 1, 0],
}


def build(out):
    out.picture("spark_particle.png", centred(48, 48, glow(0, 0, 24, WHITE), circle(0, 0, 5, WHITE)))
    out.plist("blue_particle.plist", BLUE_SPARKS)
    out.plist("bubbleSoap.plist", SOAP_BUBBLES)
