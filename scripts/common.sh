# What the scripts share. They set $root to the project's folder first.

# install_packages game|all: installs those of packages.txt that are missing.
install_packages() {
    local last='$' package missing=() as_root=()
    if [[ $1 == game ]]; then last='/^# Only for the tests/'; fi
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of $root/packages.txt yourself." >&2
        return
    fi
    for package in $(sed -n "1,${last}p" "$root/packages.txt" | grep -v '^#'); do
        if [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -cx installed) == 0 ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then return; fi

    echo "Installing ${missing[*]}" >&2
    if ((EUID != 0)); then as_root=(sudo); fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    cmake -S "$root" -B "$1" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
}

# The compiler needs up to a gigabyte a job, so memory limits the jobs as well as the processors do.
build_jobs() {
    local gigabytes=$(($(awk '/^MemTotal/ { print $2 }' /proc/meminfo) / 1000000)) processors=$(nproc)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < processors ? gigabytes : processors))}"
}

# build FOLDER [TARGET]
build() {
    cmake --build "$1" --parallel "$(build_jobs)" --target "${2:-all}"
}
