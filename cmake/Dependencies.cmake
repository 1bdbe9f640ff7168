# Every dependency comes from Debian's packages (tools/install-deps.sh). Each is wrapped in an
# imported target named ll::<name> so the rest of the build never deals with include paths.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CLI11 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(X11 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
if(LL_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(LL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

add_library(ll::glm INTERFACE IMPORTED)
target_link_libraries(ll::glm INTERFACE glm::glm)
target_compile_definitions(ll::glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

add_library(ll::json INTERFACE IMPORTED)
target_link_libraries(ll::json INTERFACE nlohmann_json::nlohmann_json)

add_library(ll::bullet INTERFACE IMPORTED)
target_link_libraries(ll::bullet INTERFACE PkgConfig::BULLET)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(ll::recast INTERFACE IMPORTED)
target_include_directories(ll::recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(ll::recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

add_library(ll::sdl INTERFACE IMPORTED)
target_link_libraries(ll::sdl INTERFACE SDL2::SDL2)
# The window asks the X server what SDL does not tell: whether a window manager runs, and when
# the connection breaks.
add_library(ll::x11 INTERFACE IMPORTED)
target_link_libraries(ll::x11 INTERFACE X11::X11)
# Only its header: the audio module loads the library when it opens a device (MixerLibrary).
add_library(ll::sdl_mixer INTERFACE IMPORTED)
target_include_directories(ll::sdl_mixer SYSTEM INTERFACE
  $<TARGET_PROPERTY:SDL2_mixer::SDL2_mixer,INTERFACE_INCLUDE_DIRECTORIES>)

add_library(ll::epoxy INTERFACE IMPORTED)
target_link_libraries(ll::epoxy INTERFACE PkgConfig::EPOXY)

find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIB stb REQUIRED)
add_library(ll::stb INTERFACE IMPORTED)
target_include_directories(ll::stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
target_link_libraries(ll::stb INTERFACE ${STB_LIB})

# Debian ships Dear ImGui as a static library that already holds the SDL2 and OpenGL 3 backends.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIB NAMES libimgui.a imgui REQUIRED)
add_library(ll::imgui INTERFACE IMPORTED)
target_include_directories(ll::imgui SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR} ${IMGUI_INCLUDE_DIR}/backends)
# The archive calls into libstb; the linker drops shared libraries it has already passed by the
# time it reads the archive, so stb is kept explicitly right after it.
target_link_libraries(ll::imgui INTERFACE ${IMGUI_LIB} -Wl,--push-state,--no-as-needed ${STB_LIB}
  -Wl,--pop-state SDL2::SDL2 ${CMAKE_DL_LIBS})

add_library(ll::crypto INTERFACE IMPORTED)
target_link_libraries(ll::crypto INTERFACE OpenSSL::Crypto)

add_library(ll::cli11 INTERFACE IMPORTED)
target_link_libraries(ll::cli11 INTERFACE CLI11::CLI11)
