# Shared by ./play and ./check: gets the packages and builds. To be sourced from the project's root.

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local wanted missing
    wanted=$(grep -Ev '^(#|$)' packages.txt | sort -u)
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Orvanta needs this system's counterparts of these Debian packages:" $wanted >&2
        return
    fi

    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    if [ -z "$missing" ]; then return; fi
    if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then
        echo "Please have these packages installed:" $missing >&2
        exit 1
    fi

    echo "Installing:" $missing >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET FOLDER [TARGET]. A folder that is already configured keeps its preset.
build() {
    if [ ! -f "$2/build.ninja" ]; then cmake --preset "$1" >&2; fi
    cmake --build "$2" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${3:-all}" >&2
}
