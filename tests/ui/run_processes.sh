# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The processes of one test run, sourced by the screen-reader tests: a run marks every
# process it starts, down to those its buses start, with one variable in the
# environment, and ends them by pid.

# run_pids MARK VALUE: the pids of the processes whose environment holds MARK=VALUE,
# never the calling shell's.
run_pids() {
    local p
    for p in /proc/[0-9]*; do
        [[ ${p#/proc/} == "$$" ]] && continue
        { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qxF "$1=$2" && echo "${p#/proc/}"
    done
    return 0
}

# end_run MARK VALUE: ends those processes, with SIGTERM and, for any still there a
# second later, SIGKILL.
end_run() {
    local pids
    pids=$(run_pids "$1" "$2")
    [[ -n $pids ]] || return 0
    kill $pids 2>/dev/null || true
    sleep 1
    pids=$(run_pids "$1" "$2")
    [[ -z $pids ]] || kill -9 $pids 2>/dev/null || true
}
