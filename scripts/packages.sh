# The Debian packages that Tavorin needs, and how to get the missing ones. Read by ./run and ./test.

build_packages=(
    clang-16 g++ cmake ninja-build ccache mold pkg-config
    qt6-base-dev qt6-pdf-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libcups2-dev fonts-liberation2
    libzip-dev libcurl4-openssl-dev libxlsxwriter-dev libfreexl-dev libsodium-dev
    ca-certificates xdg-utils
    libgtest-dev libgmock-dev libbenchmark-dev
)

# Independent readers of what the program writes, and the format check.
test_packages=(
    python3-dbfread pgdbf unzip zip poppler-utils python3-openpyxl python3-xlrd python3-xlwt python3-aiosmtpd openssl
    desktop-file-utils python3-pil
    clang-format git
)

# Only for tests/fuzz/run.
fuzz_packages=(libclang-rt-16-dev python3)

install_missing() {
    local missing=() as_root=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
