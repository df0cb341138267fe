# Sourced by the scripts: checks that the commands and headers a step needs
# are on the machine. `need_tools CMD=PACKAGE ...` and `need_files
# PATH=PACKAGE ...` collect the Debian packages of what is missing in
# `missing`; `install_missing` installs them when it can (root with apt-get)
# and otherwise stops with one line naming them.
missing=()
need_tools() {
  local pair
  for pair in "$@"; do
    command -v "${pair%%=*}" >/dev/null 2>&1 || missing+=("${pair#*=}")
  done
}
need_files() {
  local pair
  for pair in "$@"; do
    [ -e "${pair%%=*}" ] || missing+=("${pair#*=}")
  done
}
stop_if_missing() {
  if [ ${#missing[@]} -gt 0 ]; then
    echo "vorandel needs: ${missing[*]} (on Debian: apt-get install ${missing[*]})" >&2
    exit 1
  fi
}
install_missing() {
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing ${missing[*]}" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    missing=()
  fi
  stop_if_missing
}
