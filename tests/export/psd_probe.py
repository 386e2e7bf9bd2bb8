#!/usr/bin/python3
# Reads a PSD with psd-tools and prints what the export tests check, as JSON: the document
# size, every layer's name, opacity, visibility and size with the RGBA of the sample points,
# and the RGB of the stored composite at the same points.
# Usage: psd_probe.py file.psd [x,y ...]
import json
import sys

from psd_tools import PSDImage

psd = PSDImage.open(sys.argv[1])
points = [tuple(int(v) for v in arg.split(",")) for arg in sys.argv[2:]]
layers = []
for layer in psd:
    picture = layer.topil()
    if picture is not None:
        picture = picture.convert("RGBA")
    layers.append({
        "name": layer.name,
        "opacity": layer.opacity,
        "visible": layer.visible,
        "size": [layer.width, layer.height],
        "pixels": [list(picture.getpixel(p)) if picture is not None else None for p in points],
    })
composite = psd.topil().convert("RGB")
print(json.dumps({
    "size": [psd.width, psd.height],
    "layers": layers,
    "composite": [list(composite.getpixel(p)) for p in points],
}))
