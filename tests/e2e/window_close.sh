#!/usr/bin/env bash
# The player closes the window: as a window manager asks (WM_DELETE_WINDOW), and as a tool or
# a window manager that destroys the window outright does, on an idle table and while a deal is
# still running. Each time the game ends by itself with exit code 0 and no X error.
set -u
source "$(dirname "$0")/lib.bash" "$@"

# What a window manager sends when the player clicks the close button.
ask_to_close() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
event = Event()
event.message.type = 33  # ClientMessage
event.message.window = int(sys.argv[1])
event.message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.message.format = 32
event.message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(display, event.message.window, 0, 0, ctypes.byref(event))
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XCloseDisplay(display)
PY
}

# Starts the game, waits for the game scene, optionally presses keys, closes the window with
# $1, and checks how the program ended; $2 names the case.
close_and_check() {
  local how=$1 name=$2
  shift 2
  start_game
  for _ in $(seq 200); do grep -q "MoveRule" "$work/game.log" && break; sleep 0.1; done
  grep -q "MoveRule" "$work/game.log" || fail "$name: the game scene never loaded"
  sleep 0.3
  for key in "$@"; do xdotool key "$key"; done
  case $how in
    ask) ask_to_close "$window" ;;
    destroy) xdotool windowclose "$window" ;;
  esac
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "$name: the game is still running 10 s after the close"
  wait "$game_pid"
  local code=$?
  game_pid=""
  grep -q "X Error" "$work/game.log" && fail "$name: an X error: $(grep -A2 'X Error' "$work/game.log" | head -3)"
  [ "$code" = 0 ] || fail "$name: exit code $code; log: $(tail -3 "$work/game.log")"
  passed=$((passed + 1))
}

passed=0
close_and_check ask "close button, idle table"
close_and_check destroy "window destroyed, idle table"
grep -q "destroyed from outside" "$work/game.log" || fail "the destroyed window is not named in the log"
close_and_check destroy "window destroyed during a deal" ctrl+n
close_and_check ask "close button during a deal" ctrl+n
echo "$passed passed, 0 failed"
