# Sourced by the CI scripts: `timed label command...` runs the command and then says, on a line of
# its own that tools/ci_timing.sh collects, how long it took on the wall clock, how much processor
# time it and its children used (more than the wall clock where it ran on several cores, less where
# it waited: for a display, a child program, a sleep) and the load average when it ended, which
# says how busy the machine was meanwhile. The command's exit status is returned.
#   == label: 123 s (processor 234 s; load average 1.00 0.90 0.80)
timed() {
  local label=$1 start=$SECONDS before after status=0 shell=$BASHPID
  shift
  before=$(zw_children_seconds "$shell")
  "$@" || status=$?
  after=$(zw_children_seconds "$shell")
  echo "== $label: $((SECONDS - start)) s (processor $((after - before)) s; load average $(cut -d' ' -f1-3 /proc/loadavg))"
  return "$status"
}

# The user and system time of the given shell's ended children, whole seconds: fields 16 and 17 of
# its /proc stat (after the command name in brackets, which may hold blanks), in clock ticks. The
# shell is the one that runs `timed` (BASHPID: a job in the background is a shell of its own, and
# the command substitution that reads this is one too).
zw_children_seconds() {
  local stat
  stat=$(cat "/proc/$1/stat")
  stat=${stat##*) }
  awk -v ticks="$(getconf CLK_TCK)" '{ printf "%d\n", ($14 + $15) / ticks }' <<<"$stat"
}
