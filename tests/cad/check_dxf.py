#!/usr/bin/python3
"""Reads a DXF drawing of a project back with ezdxf, a reader of its own, and checks it against
the project file: ezdxf's audit finds no error, every member is a LINE between its nodes'
coordinates on the layer of its section ("MEMBERS" without one), its number a TEXT at its
middle, and the layers of node and member numbers, supports and loads are there, the numbers
as TEXT.

    check_dxf.py DRAWING.dxf PROJECT.SDS [--designed]

--designed: the project was designed first, so every member lies on a section's layer, which
the project file does not name. Prints each failure, then "N passed, M failed"; exits 1 on any
failure, 2 when ezdxf is missing.
"""

import math
import sys

try:
    import ezdxf
except ImportError:
    print("check_dxf: python3-ezdxf is not installed (scripts/setup.sh installs it)")
    sys.exit(2)

REFUSED = set('<>/\\":;?*|,=`')
TOLERANCE = 1e-6  # metres: the file holds the single-precision coordinates in full


def layer_name(section):
    """The layer of a section, as the drawing names it."""
    section = section.strip(" \t")
    if not section:
        return "MEMBERS"
    return "".join(c if 0x20 <= ord(c) < 0x7F and c not in REFUSED else "_" for c in section)


def read_project(path):
    """Nodes {number: (x, y)}, members {number: (node1, node2)}, sections {member: name}."""
    nodes, members, sections = {}, {}, {}
    part = None
    with open(path, encoding="latin-1") as project:
        for line in project:
            line = line.rstrip("\r\n")
            if line.startswith("["):
                part = line
                continue
            fields = line.split()
            if part == "[COOR]" and len(fields) >= 3:
                nodes.setdefault(int(fields[0]), (float(fields[1]), float(fields[2])))
            elif part == "[MEMBER]" and len(fields) >= 3:
                members.setdefault(int(fields[0]), (int(fields[1]), int(fields[2])))
            elif part == "[DESIGN]" and len(fields) >= 3 and fields[0] == "MEMBER":
                sections.setdefault(int(fields[1]), line.split(None, 2)[2])
    return nodes, members, sections


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, condition, failure):
        if condition:
            self.passed += 1
        else:
            self.failed += 1
            print("FAILED:", failure)
        return condition


def same_point(point, expected):
    return math.isclose(point[0], expected[0], abs_tol=TOLERANCE) and math.isclose(
        point[1], expected[1], abs_tol=TOLERANCE
    )


def main(arguments):
    designed = "--designed" in arguments
    drawing_path, project_path = [a for a in arguments if not a.startswith("--")]
    nodes, members, sections = read_project(project_path)
    checks = Checks()

    document = ezdxf.readfile(drawing_path)
    auditor = document.audit()
    checks.check(not auditor.has_errors, "ezdxf's audit: %s" % [e.message for e in auditor.errors])
    checks.check(document.header.get("$INSUNITS") == 6, "the units are metres ($INSUNITS 6)")

    layers = {layer.dxf.name.upper() for layer in document.layers}
    for name in ("NODE NUMBERS", "MEMBER NUMBERS", "SUPPORTS", "LOADS"):
        checks.check(name in layers, "the layer %r is in the table of layers" % name)

    space = document.modelspace()
    item_layers = {"NODE NUMBERS", "MEMBER NUMBERS", "SUPPORTS", "LOADS"}
    member_lines = [e for e in space.query("LINE") if e.dxf.layer.upper() not in item_layers]
    checks.check(
        len(member_lines) == len(members),
        "%d member lines for %d members" % (len(member_lines), len(members)),
    )
    # Each member claims a line of its own between its nodes, and its number stands at the
    # line's middle.
    unclaimed = list(member_lines)
    numbers = {
        e.dxf.text: e.dxf.align_point
        for e in space.query("TEXT")
        if e.dxf.layer.upper() == "MEMBER NUMBERS"
    }
    for member, (first, second) in sorted(members.items()):
        ends = (nodes[first], nodes[second])
        found = [
            line
            for line in unclaimed
            if (same_point(line.dxf.start, ends[0]) and same_point(line.dxf.end, ends[1]))
            or (same_point(line.dxf.start, ends[1]) and same_point(line.dxf.end, ends[0]))
        ]
        if not checks.check(found, "member %d is a line from %s to %s" % (member, *ends)):
            continue
        unclaimed.remove(found[0])
        middle = ((ends[0][0] + ends[1][0]) / 2, (ends[0][1] + ends[1][1]) / 2)
        checks.check(
            str(member) in numbers and same_point(numbers[str(member)], middle),
            "member %d's number stands at its middle %s" % (member, middle),
        )
        layer = found[0].dxf.layer
        if designed:
            checks.check(
                layer.upper() != "MEMBERS", "member %d lies on a section's layer" % member
            )
        else:
            expected = layer_name(sections.get(member, ""))
            checks.check(
                layer == expected, "member %d lies on %r (drawn on %r)" % (member, expected, layer)
            )
        checks.check(layer.upper() in layers, "the layer %r is in the table of layers" % layer)

    def texts(layer):
        return sorted(
            (e.dxf.text for e in space.query("TEXT") if e.dxf.layer.upper() == layer),
            key=int,
        )

    checks.check(
        texts("NODE NUMBERS") == [str(n) for n in sorted(nodes)],
        "the node numbers are the texts of \"NODE NUMBERS\"",
    )
    checks.check(
        texts("MEMBER NUMBERS") == [str(m) for m in sorted(members)],
        "the member numbers are the texts of \"MEMBER NUMBERS\"",
    )
    for layer in ("SUPPORTS", "LOADS"):
        checks.check(
            len(space.query('LINE[layer=="%s"]' % layer)) > 0, "%r holds lines" % layer
        )

    print("%d passed, %d failed" % (checks.passed, checks.failed))
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
