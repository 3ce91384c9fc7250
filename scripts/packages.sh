# The Debian packages behind play.sh, test.sh and CI, and how to get them. To be sourced.

play_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpugixml-dev libcli11-dev
    librsvg2-bin flite sox libsox-fmt-mp3 fontconfig fonts-comic-neue fonts-dejavu-core fonts-wqy-microhei
)
test_packages=("${play_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless)
ci_packages=("${test_packages[@]}" git clang-format clang-tidy xvfb xauth xdotool)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Going on, in the hope that you have the likes of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing: ${missing[*]}" >&2
            echo "They need root to install, and there is no sudo here. As root, run:" >&2
            echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
