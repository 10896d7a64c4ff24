find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Seen only by the platform's private files.
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
  sdl2 epoxy bullet-float64 openal opus sndfile freetype2 harfbuzz libpng libjpeg sqlite3 libcurl libenet)

# The room server's: no display or sound library.
pkg_check_modules(ServerLibraries REQUIRED IMPORTED_TARGET libenet libmicrohttpd libcurl libcrypto)
