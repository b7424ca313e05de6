# Builds the static library TARGET from every file under DIR, so that the program
# carries the files it ships and can lay them out wherever its home folder is.
# Each file becomes a generated source of its own (rebuilt only when that file changes);
# an index source gives them to hq::ShippedFiles() (declared in settings/ShippedFiles.h).
# Files added to or removed from DIR are picked up at the next build. Further arguments
# name sub-folders to leave out (the desktop's files are installed, not carried).
set(HQ_EMBED_FILE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake)

function(hq_embed_files target dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${dir}" "${dir}/*")
  foreach(skip IN LISTS ARGN)
    list(FILTER files EXCLUDE REGEX "^${skip}/")
  endforeach()
  list(SORT files)
  set(outdir "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(namespace "${target}_data")
  set(sources "")
  set(decls "")
  set(entries "")
  set(i 0)
  foreach(f IN LISTS files)
    set(out "${outdir}/file${i}.cpp")
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} "-DIN=${dir}/${f}" "-DOUT=${out}"
              "-DNAMESPACE=${namespace}" "-DNAME=File${i}" -P "${HQ_EMBED_FILE_SCRIPT}"
      DEPENDS "${dir}/${f}" "${HQ_EMBED_FILE_SCRIPT}"
      COMMENT "Embedding ${f}"
      VERBATIM)
    list(APPEND sources "${out}")
    string(REPLACE "\\" "\\\\" name "${f}")
    string(REPLACE "\"" "\\\"" name "${name}")
    string(APPEND decls "extern const char File${i}[];\nextern const std::size_t File${i}Size;\n")
    string(APPEND entries "        {\"${name}\", {File${i}, File${i}Size}},\n")
    math(EXPR i "${i} + 1")
  endforeach()

  file(CONFIGURE OUTPUT "${outdir}/Index.cpp" CONTENT [=[
// Generated from the files of @dir@; do not edit.
#include "settings/ShippedFiles.h"

#include <cstddef>

namespace @namespace@ {
@decls@}

namespace hq {

const std::vector<TShippedFile>& ShippedFiles() {
    using namespace @namespace@;
    static const std::vector<TShippedFile> files = {
@entries@    };
    return files;
}

} // namespace hq
]=] @ONLY)

  add_library(${target} STATIC ${sources} "${outdir}/Index.cpp")
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC hq_options)
  # Nothing to moc, and the generated sources are large to scan.
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()
