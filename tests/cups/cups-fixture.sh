#!/usr/bin/env bash
# A private CUPS server with cups-pdf queues for the printing tests.
#
#   cups-fixture.sh start RUN_DIR QUEUE OUT_DIR
#   cups-fixture.sh stop  RUN_DIR QUEUE OUT_DIR
#
# start runs /usr/sbin/cupsd with a configuration of its own under RUN_DIR.
# It listens only on the domain socket RUN_DIR/cups.sock (no TCP port), so it
# meets neither the system's CUPS nor the server of another build tree, and a
# system cupsd that is running is left alone. It adds two queues that write
# PDFs through the cups-pdf backend (Debian's printer-driver-cups-pdf):
#   QUEUE          accepts jobs and is the server's default printer;
#   QUEUE_refuses  rejects every job (cupsreject), for the fault tests;
#   QUEUE_holds    takes jobs but is stopped (cupsdisable), so they wait in
#                  the queue until cancelled: the cancel tests.
# Every job printed on QUEUE arrives as one PDF file in OUT_DIR, named
# "<title>-job_<id>.pdf" so that jobs with the same title never overwrite
# each other. cups-pdf reads its settings for a queue whose device is
# cups-pdf:/INSTANCE from /etc/cups/cups-pdf-INSTANCE.conf; the fixture writes
# such a file for an instance named after RUN_DIR, so the system-wide
# /etc/cups/cups-pdf.conf is never touched.
#
# stop ends the cupsd that start ran (and only that one, found by the pid it
# wrote) and removes the instance settings file. Both are safe to repeat.
#
# Using it from CTest: tests/CMakeLists.txt defines the fixture
# `cups` (FIXTURES_SETUP / FIXTURES_CLEANUP) and the function
#   torimoa_use_cups(TEST)
# which makes TEST require the fixture, serialises it with the other CUPS tests
# (RESOURCE_LOCK cups) and gives it the environment:
#   CUPS_SERVER           RUN_DIR/cups.sock: libcups, Qt's printer support, lp,
#                         lpstat and lpadmin all talk to the private server
#   TORIMOA_CUPS_QUEUE    QUEUE (also the default printer)
#   TORIMOA_CUPS_REFUSING QUEUE_refuses
#   TORIMOA_CUPS_HOLDING  QUEUE_holds
#   TORIMOA_CUPS_OUT      OUT_DIR, where the PDFs of QUEUE land
# (PRINTER and LPDEST are unset, so the server's default is the default).
# A test should empty OUT_DIR before printing and, after printing, wait until
# `lpstat -o QUEUE` prints nothing before it looks at OUT_DIR: a job has left
# the queue only once its PDF is complete.
set -euo pipefail

action="${1:?start or stop}"
run_dir="${2:?run directory}"
queue="${3:?queue name}"
out_dir="${4:?output directory}"

socket="$run_dir/cups.sock"
pid_file="$run_dir/cupsd.pid"
instance="torimoa-$(printf '%s' "$run_dir" | md5sum | cut -c1-12)"
instance_conf="/etc/cups/cups-pdf-$instance.conf"
export CUPS_SERVER="$socket"

log() { echo "cups-fixture: $*" >&2; }

# The pid in pid_file, if that process is still a cupsd run with our configuration.
our_cupsd() {
  local pid
  [ -f "$pid_file" ] || return 1
  pid="$(cat "$pid_file")"
  [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] || return 1
  tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "$run_dir/cupsd.conf" || return 1
  echo "$pid"
}

server_answers() { lpstat -r 2>/dev/null | grep -q 'is running'; }

write_config() {
  mkdir -p "$run_dir"/{etc/ppd,spool/tmp,cache,state,log}
  chmod 0755 "$run_dir" "$run_dir"/{etc,etc/ppd,cache,state,log}
  # Filters run as lp and read the spooled files.
  chgrp lp "$run_dir/spool" && chmod 0710 "$run_dir/spool"
  chgrp lp "$run_dir/spool/tmp" && chmod 1770 "$run_dir/spool/tmp"
  cat >"$run_dir/cups-files.conf" <<CONF
ServerRoot $run_dir/etc
RequestRoot $run_dir/spool
TempDir $run_dir/spool/tmp
CacheDir $run_dir/cache
StateDir $run_dir/state
ErrorLog $run_dir/log/error_log
AccessLog $run_dir/log/access_log
PageLog $run_dir/log/page_log
SystemGroup root
FileDevice No
CONF
  cat >"$run_dir/cupsd.conf" <<CONF
LogLevel warn
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
# A failing job is dropped instead of stopping the queue for every later test.
ErrorPolicy abort-job
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
}

start() {
  mkdir -p "$out_dir"
  if pid="$(our_cupsd)"; then
    log "reusing the cupsd (pid $pid) a previous start left running"
  else
    rm -rf "$run_dir"
    write_config
    # Own session and no inherited descriptors, so CTest does not wait for it.
    setsid /usr/sbin/cupsd -f -c "$run_dir/cupsd.conf" -s "$run_dir/cups-files.conf" \
      </dev/null >"$run_dir/log/cupsd.out" 2>&1 &
    echo $! >"$pid_file"
  fi
  for _ in $(seq 1 100); do
    server_answers && break
    if ! our_cupsd >/dev/null; then
      log "cupsd did not start:"; cat "$run_dir/log/cupsd.out" "$run_dir/log/error_log" >&2 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
  done
  server_answers || { log "cupsd does not answer on $socket"; exit 1; }

  cat >"$instance_conf" <<CONF
# Written by torimoa's printing test fixture for the server in $run_dir; removed when it stops.
Out $out_dir
Label 2
UserUMask 0022
Log
CONF
  local ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
  lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -m "$ppd"
  lpadmin -d "$queue"
  lpadmin -p "${queue}_refuses" -E -v "cups-pdf:/$instance" -m "$ppd"
  cupsreject -r "the test fixture refuses jobs here" "${queue}_refuses"
  lpadmin -p "${queue}_holds" -E -v "cups-pdf:/$instance" -m "$ppd"
  cupsdisable -r "the test fixture holds jobs here" "${queue}_holds"
  log "cupsd on $socket: $queue (default) -> $out_dir, ${queue}_refuses rejecting," \
    "${queue}_holds holding"
}

stop() {
  if pid="$(our_cupsd)"; then
    kill "$pid"
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      kill -9 "$pid"
    fi
    log "stopped cupsd $pid"
  fi
  rm -f "$pid_file" "$instance_conf"
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) log "unknown action '$action'"; exit 2 ;;
esac
