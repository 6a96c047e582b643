# Shared by ./play and ./check, which source it from the root of the repository.

jobs=${JOBS:-$(nproc)}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# install_packages GROUP...: installs whatever is missing from those groups of packages.txt.
install_packages() {
    local wanted missing as_root=()
    wanted=$(awk -v groups=" $* " '/^\[/ { take = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                                   take && /^[a-z]/' packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you; packages.txt lists what the build needs."
        return
    fi
    missing=$(grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p') \
        <<<"$wanted" | xargs) || true
    [ -n "$missing" ] || return 0

    echo "Installing: $missing"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "run this once as root, or install sudo"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086 # one word per package
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs" ${1:+--target "$@"}
}

# start_sandbox OPTION...: returns once it listens, with its first line in $sandbox_greeting. stop_sandbox ends it.
start_sandbox() {
    local output
    exec {output}< <(exec build/release/bin/z708-sandbox "$@")
    sandbox_pid=$!
    read -r -t 30 -u "$output" sandbox_greeting || fail "the sandbox did not start"
}

stop_sandbox() {
    if [ -n "${sandbox_pid:-}" ] && kill "$sandbox_pid" 2>/dev/null; then
        wait "$sandbox_pid" || true
    fi
}
