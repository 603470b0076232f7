# Shared by play.sh and test.sh: installs what is missing, then configures and builds.

PROWL_PACKAGES="cmake g++ ninja-build pkg-config libsdl2-dev libepoxy-dev libglm-dev libbullet-dev
libopenal-dev libstb-dev fonts-wqy-microhei libsqlite3-dev libcurl4-openssl-dev libpng-dev libturbojpeg0-dev libfmt-dev
libtomlplusplus-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
xvfb xauth libgl1-mesa-dri libegl1-mesa-dev libgles2-mesa-dev clang libclang-rt-14-dev"

prowl_install_missing() {
    local missing=()
    for p in $PROWL_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
    elif command -v sudo >/dev/null 2>&1; then
        sudo apt-get update -q && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
    else
        echo "Please run as root: apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# prowl_build DIR [--target TARGET --] [CMAKE ARGS...]: configures DIR, then builds it
# (only TARGET when given).
prowl_build() {
    local dir=$1
    shift
    local target=()
    if [ "${1:-}" = "--target" ]; then
        target=(--target "$2")
        shift 3
    fi
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)" "${target[@]}"
}
