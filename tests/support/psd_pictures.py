#!/usr/bin/python3
# Reads a PSD with psd-tools and saves its stored composite and each of its layers as PNG files,
# for tests that compare an exported PSD with other pictures pixel by pixel.
# Usage: psd_pictures.py file.psd prefix  ->  prefix-composite.png, prefix-layer0.png, ...
# Prints the number of layers.
import sys

from psd_tools import PSDImage

psd = PSDImage.open(sys.argv[1])
prefix = sys.argv[2]
psd.topil().convert("RGBA").save(prefix + "-composite.png")
count = 0
for layer in psd:
    picture = layer.topil()
    if picture is None:
        sys.exit("layer %d has no pixels" % count)
    picture.convert("RGBA").save("%s-layer%d.png" % (prefix, count))
    count += 1
print(count)
