#!/bin/sh
# Usage: windows-exe.sh Drawmere.exe drawmere.res
# The built Windows executable is a GUI program (no console window),
# hardened, needs no DLLs but Windows' own, and carries exactly the resources
# of the compiled .rc that tst_resources checks: the three icon images, their
# group and the version block; and the application manifest read back out of
# it says what exe_manifest.py wants.
set -eu
exe=$1
res=$2
fail() { echo "$exe: $*" >&2; exit 1; }

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
echo "$headers" | grep -Eq '^Subsystem[[:space:]]+00000002' || fail "not a Windows GUI program"

# Hardened as Windows expects, and reproducible: ASLR with high entropy, DEP,
# no link time; the stack protector linked in, not a DLL beside the exe.
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    echo "$headers" | grep -Eq "^[[:space:]]+$flag\$" || fail "no $flag"
done
echo "$headers" | grep -Eq '^Time/Date stamp[[:space:]]+0$' || fail "a link time is stamped in"
# MinGW's runtime DLLs (libssp-0, libgcc_s, libstdc++, libwinpthread) and Qt's
# would have to go beside it; Windows has the rest.
dlls=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | grep -Ei '^(lib|qt)' || true)
[ -z "$dlls" ] || fail "needs DLLs beside it: $dlls"
grep -aq 'stack smashing detected' "$exe" || fail "no stack protector"

# windres writes both as resource scripts; memory flags exist only in .res.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
x86_64-w64-mingw32-windres -i "$exe" -O rc -o "$dir/exe.rc"
x86_64-w64-mingw32-windres -i "$res" -O rc -o "$dir/res.rc"
sed -i 's/ MOVEABLE\( PURE\)\? DISCARDABLE$//' "$dir/res.rc"
diff -u "$dir/res.rc" "$dir/exe.rc" >&2 || fail "resources differ from $res"

# A second reader, icoutils', sees the same: three icons, a group, a version.
listing=$(wrestool -l "$exe" | sed -n 's/.*\[type=\([a-z_]*\) .*/\1/p' | sort | uniq -c | tr -s ' ')
[ "$listing" = " 1 group_icon
 3 icon
 1 version" ] || fail "wrestool lists: $listing"
# The manifest, RT_MANIFEST (24) with id 1, which wrestool lists without a
# type name, and so not above.
wrestool -x --raw --type=24 --name=1 "$exe" >"$dir/manifest.xml"
/usr/bin/python3 "$(dirname "$0")/exe_manifest.py" "$dir/manifest.xml" || fail "wrong manifest"
echo "$exe: hardened GUI program carrying the icon, the version block and its manifest"
