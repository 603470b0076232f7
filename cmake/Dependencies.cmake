# Every dependency is a Debian 12 package; nothing is vendored or downloaded.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Bullet REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(tomlplusplus REQUIRED)
find_package(GTest REQUIRED)
find_package(CURL REQUIRED)
# Downloaded pictures are decoded by libpng and libjpeg-turbo (hardened against hostile files).
find_package(PNG REQUIRED)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
# stb is header-only here: each user builds the parts it needs (fonts, PNG out in the
# renderer, test pictures in the download tests).
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
# The loopback HTTP server of the picture download tests.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
if(PROWL_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
if(PROWL_DESKTOP)
  find_package(SDL2 REQUIRED)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
endif()
# A JDK (javac and the JVM library) builds the JNI host, its Java activity class and the
# in-process JVM test; without one they are left out.
find_package(Java 17 COMPONENTS Development QUIET)
if(Java_JAVAC_EXECUTABLE AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  # The JVM library and headers of the JDK whose javac is on the path (Debian's
  # /usr/bin/javac links to /usr/lib/jvm/<jdk>/bin/javac).
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
  get_filename_component(jdk "${javac}" DIRECTORY)
  get_filename_component(JAVA_HOME "${jdk}" DIRECTORY)
endif()
find_package(JNI COMPONENTS JVM QUIET)
if(Java_Development_FOUND AND JNI_FOUND)
  set(PROWL_JNI ON)
else()
  set(PROWL_JNI OFF)
  message(STATUS "No JDK found: the JNI host and its test are not built")
endif()
