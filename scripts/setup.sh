# What ./play, ./test and .ci/run share. Sourced from the project's root.

# Installs whichever packages of packages.txt are missing, as root or through sudo.
install_packages() {
  local wanted installed missing sudo=()
  # One process for the whole list: xargs -n1 would start one for each package, a tenth of a second before each start.
  wanted=$(sed 's/#.*//' packages.txt | tr -s '[:space:]' '\n' | sed '/^$/d' | sort)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
    return
  fi
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo here: run this once as root." >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: without targets, everything.
build() {
  local preset=$1
  shift
  if [[ ! -f build/$preset/build.ninja ]]; then
    echo "Building Kestro for the first time and baking its data: this takes some minutes, later runs only seconds."
    cmake --preset "$preset" --log-level=WARNING >/dev/null
  fi
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
