#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# This file is part of Drawmere.
"""Usage: exe_manifest.py MANIFEST.xml

Checks the application manifest read out of Drawmere.exe: the Windows
versions it knows (7, 8, 8.1, 10 and 11), per-monitor v2 DPI awareness with
the older per-monitor setting beside it, as Qt sets it at start-up, and no
elevation. Exits non-zero naming the first fault."""
import sys
import xml.etree.ElementTree as ElementTree

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
WINDOWS_VERSIONS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # 10 and 11
}


def only(parent, path):
    found = parent.findall(path)
    if len(found) != 1:
        sys.exit(f"the manifest has {len(found)} of {path}")
    return found[0]


def main(path):
    root = ElementTree.parse(path).getroot()
    if root.tag != ASM_V1 + "assembly" or root.get("manifestVersion") != "1.0":
        sys.exit(f"the manifest's root is {root.tag} {root.attrib}")
    identity = only(root, ASM_V1 + "assemblyIdentity")
    if identity.get("type") != "win32" or identity.get("processorArchitecture") != "amd64":
        sys.exit(f"the manifest's identity is {identity.attrib}")

    supported = [system.get("Id") for system in root.findall(
        f"{COMPATIBILITY}compatibility/{COMPATIBILITY}application/{COMPATIBILITY}supportedOS")]
    if len(supported) != len(WINDOWS_VERSIONS) or set(supported) != WINDOWS_VERSIONS:
        sys.exit(f"the manifest supports {supported}")

    settings = only(root, f"{ASM_V3}application/{ASM_V3}windowsSettings")
    awareness = (only(settings, SETTINGS_2016 + "dpiAwareness").text,
                 only(settings, SETTINGS_2005 + "dpiAware").text)
    if awareness != ("PerMonitorV2", "true/pm"):
        sys.exit(f"the manifest's DPI awareness is {awareness}")

    level = only(root, f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/"
                       f"{ASM_V3}requestedExecutionLevel")
    if level.attrib != {"level": "asInvoker", "uiAccess": "false"}:
        sys.exit(f"the manifest's execution level is {level.attrib}")


if __name__ == "__main__":
    main(sys.argv[1])
