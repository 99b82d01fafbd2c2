# Installs the Debian packages named in "$@" that are missing, and says so.
# Sourced by the other scripts; uses sudo only when not root, and names the packages where apt is absent.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "apt-get is not available; please install: ${missing[*]}" >&2
        return 1
    fi
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    if ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null; then
        $sudo apt-get update -qq >/dev/null
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

BUILD_PACKAGES=(cmake ninja-build g++ libsdl2-dev libx11-dev)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang xvfb xdotool x11-utils x11-apps netpbm ghostscript
               texlive-latex-base hp2xx python3-ezdxf clang-format clang-tidy)
