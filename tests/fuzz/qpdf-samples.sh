#!/usr/bin/env bash
# Runs the PDF fuzz target once over every input in the given folders, has it
# write each document it finishes, and checks each with qpdf, which reports
# what lenient readers would quietly repair.
#
#   qpdf-samples.sh FUZZ_PDF WORK_DIR CORPUS_DIR...
set -euo pipefail
target="${1:?fuzz_pdf executable}"
work="${2:?work folder}"
shift 2
rm -rf "$work"
mkdir -p "$work"
# -runs=0: only the inputs given, each once, nothing new.
TORIMOA_FUZZ_PDF_SAMPLES="$work" "$target" -runs=0 "$@" >"$work/run.txt" 2>&1 ||
  { cat "$work/run.txt" >&2; exit 1; }
checked=0
for sample in "$work"/*.pdf; do
  [ -f "$sample" ] || continue
  if ! qpdf --check "$sample" >"$work/qpdf.txt" 2>&1; then
    echo "qpdf rejects $sample:" >&2
    cat "$work/qpdf.txt" >&2
    exit 1
  fi
  checked=$((checked + 1))
done
echo "qpdf accepts all $checked documents"
[ "$checked" -gt 0 ]
