#!/usr/bin/env bash
# The DLL is one self-contained file. Usage: dll_file_test.sh OBJDUMP DLL
set -euo pipefail
objdump=$1 dll=$2
fail() { echo "$dll: $*" >&2 && exit 1; }

headers=$("$objdump" -p "$dll")
grep -q 'file format pei-x86-64' <<<"$headers" || fail "not built for 64-bit Windows"

exports=$(sed -n '/Name Pointer\] Table/,/^$/s/^\t\[ *[0-9]*\] //p' <<<"$headers")
[[ $exports == main ]] || fail "exports '$exports' instead of main alone"

foreign=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" |
    grep -viE '^(kernel32|user32|gdi32|shell32|msvcrt)\.dll$' || true)
[[ -z $foreign ]] || fail "needs $foreign"

[[ $("$objdump" -t "$dll") == *'no symbols'* ]] || fail "not stripped"
(($(stat -c %s "$dll") <= 2000000)) || fail "larger than 2 MB"
