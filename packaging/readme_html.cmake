# Run as a script: the README made into a page a browser shows, for Help.
# CMARK, README and OUTPUT are given; BASE, when given, is where the page's
# links and pictures are found (the source folder, for the page left in the
# build folder), else beside the page (installed with docs/ and examples/).
execute_process(COMMAND ${CMARK} --to html ${README} OUTPUT_VARIABLE body RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmark could not read ${README}")
endif()
set(base "")
if(BASE)
  set(base "<base href=\"file://${BASE}/\">\n")
endif()
file(WRITE ${OUTPUT} "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n${base}"
                     "<title>Tivor</title>\n</head>\n<body>\n${body}</body>\n</html>\n")
