# The case typed into each tool of the "Choisir" menu, by keys as a person types it, shared by
# scripts/screenshots.sh (the pictures of docs/images) and scripts/check-windows.sh. Sourced;
# the caller defines keys (xdotool key), type_in (xdotool type), menu LETTER (opens a tool by
# its letter) and reached NAME, called where the window NAME shows its case. While a tool's case
# runs, case_window is its window, and its file's tool_report (the lines of its report) or
# no_report (why its report is not checked) are those of that tool alone.
type_lines() {
  local value
  for value in "$@"; do
    type_in "$value"
    keys Return
  done
}

# Each tool's case is a file of its own test folder (tests/tools/<tool>/<window>.screen.sh),
# taken in the order of the menu.
tool_case_files() {
  local file
  for file in "$(dirname "${BASH_SOURCE[0]}")"/../tests/tools/*/*.screen.sh; do
    (
      # shellcheck source=/dev/null
      source "$file"
      echo "${case_place:?} $file"
    )
  done | sort -n | cut -d' ' -f2-
}

# each_tool_file FUNCTION: runs that function of each tool's file, in the order of the menu, with
# nothing left of the previous tool's file.
each_tool_file() {
  local file
  while IFS= read -r file; do
    unset -f tool_case tool_report reader_task
    unset case_place no_report reader_window reader_focus
    case_window=$(basename "$file" .screen.sh)
    # shellcheck source=/dev/null
    source "$file"
    "$1"
  done < <(tool_case_files)
}

every_tool_case() {
  reached main
  each_tool_file tool_case

  # Every formula computed again, over the last tool; Escape closes it.
  keys alt+question v
  reached frmVerifier
  keys Escape

  keys alt+question p
  reached frmAbout
}
