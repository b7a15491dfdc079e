# What ./play and ./check share: installing the packages and building. Source it from the project's root.

say() {
    printf '\n\033[1m==> %s\033[0m\n' "$*"
}

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# Installs what packages.txt lists and the machine lacks. On other systems it can only say what is needed.
install_packages() {
    local wanted package missing=() as_root=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' packages.txt)

    if ! is_debian_12; then
        if [ ! -f build/build.ninja ]; then
            say "This is not Debian 12. Solvarin needs your system's counterparts of these packages:"
            printf '%s\n' "${wanted[*]}" | fold -sw 100
        fi
        type clang++-19 cmake ninja >/dev/null 2>&1 || fail "install them, then try again"
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -Wf ' ${db:Status-Status}' "$package" 2>/dev/null) == *" installed"* ]] || missing+=("$package")
    done
    [ "${#missing[@]}" -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    say "Building ($preset)"
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "$folder" "$@"
}
