# Shared by play.sh, test.sh and CI: installs what is missing, and builds.

PACKAGES=(
    clang-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 cmake ninja-build ccache mold pkg-config
    libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libglm-dev libfmt-dev libspdlog-dev libcli11-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libzip-dev
    ca-certificates fonts-roboto-unhinted fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev libnotify-dev dbus-daemon dbus-bin
)

fail() {
    echo "$1" >&2
    exit 1
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        command -v clang++-19 >/dev/null || fail "This is not Debian: please install what matches ${PACKAGES[*]}."
        return
    fi
    local package missing=() as_root=()
    for package in "${PACKAGES[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Please install these packages as root: ${missing[*]}."
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "These packages could not be installed: ${missing[*]}."
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
