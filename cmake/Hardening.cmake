# The hardening Debian builds its own packages with (dpkg-buildflags with hardening=+all):
# checked string and memory functions, a stack protector, and relocations that are made
# read-only once bound, all of them at start-up. Debian's compiler already makes
# position-independent executables.
if(NOT TARNHOLT_HARDENING OR TARNHOLT_SANITIZE OR TARNHOLT_FUZZ)
  # The sanitizers check memory more closely than the fortified functions, which would only
  # hide calls from them.
  return()
endif()

# The fortified functions need the optimiser, and a packager's own choice (dpkg-buildflags'
# CPPFLAGS handed in with CXXFLAGS) stands.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)
