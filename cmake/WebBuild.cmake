# The web build: the same tree compiled to WebAssembly by Debian's emscripten (the `web` preset),
# against the libraries scripts/web/build-libs.sh builds from Debian's sources.

# What the web build's libc++ lacks, found ahead of it; nothing else sees this folder.
include_directories(BEFORE ${PROJECT_SOURCE_DIR}/src/compat/web)

# The standard coroutine names are libc++'s experimental ones (src/compat/web/coroutine), and
# clang 14 takes a sequence that starts a fresh copy of itself for endless recursion.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-infinite-recursion)

# CLI11 and nlohmann-json throw and catch, the tests too; Debian's emcc ignores exceptions
# unless told otherwise.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexceptions>)
# SDL built by hand (not as emscripten's port) needs the runtime functions listed in the file
# kept; their names start with a dollar, which no build tool passes on unharmed.
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1
                 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/WebRuntimeFunctions.txt)

# Programs and tests run under node with the real file system, as a native program sees it.
# Node 20's own fetch would make the runtime fetch its wasm by URL rather than read the file.
find_program(GLIDEFIRE_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GLIDEFIRE_NODE} --no-experimental-fetch)
add_link_options(-sNODERAWFS=1 -sEXIT_RUNTIME=1)
