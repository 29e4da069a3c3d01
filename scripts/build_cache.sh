# Sourced by the build scripts: compilers run through Debian's ccache, whose cache lives outside
# the tree (~/.cache/ccache), so that a clean clone or a second build folder compiles only what
# changed. Paths under the project's root count relative to it, and the build folder's path
# does not count, so a clone at another path finds the same objects. Without ccache nothing
# changes.
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
  export CCACHE_NOHASHDIR=1
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
fi
