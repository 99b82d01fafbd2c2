"""Reads a DXF file with ezdxf and prints the plain text of every TEXT entity, one a line.

Exit status 1 when the file cannot be read or its audit finds errors."""
import sys

import ezdxf
from ezdxf import recover

try:
    doc, auditor = recover.readfile(sys.argv[1])
except (IOError, ezdxf.DXFStructureError) as error:
    print(f"unreadable: {error}", file=sys.stderr)
    sys.exit(1)
if auditor.has_errors:
    auditor.print_error_report()
    sys.exit(1)
for entity in doc.modelspace().query("TEXT"):
    print(entity.plain_text())
