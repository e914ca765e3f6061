# Install-time script: the desktop entry that opens .zwd documents with the installed orvane, named
# by its full path (the prefix's bin folder need not be on PATH).
include(${CMAKE_CURRENT_LIST_DIR}/install_paths.cmake)

zw_absolute_install_dir(bindir "${ZW_INSTALL_BINDIR}" BINDIR)
zw_absolute_install_dir(datadir "${ZW_INSTALL_DATADIR}" DATADIR)
# Inside the quotes of Exec: ", `, $ and \ take a backslash, which the desktop file's own string
# escaping doubles; % is written %%.
set(program "${bindir}/orvane")
string(REPLACE "\\" "\\\\\\\\" program "${program}")
string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(ZW_ORVANE_PROGRAM "${program}")
file(READ "${ZW_DESKTOP_ENTRY_TEMPLATE}" template)
string(CONFIGURE "${template}" entry @ONLY)
zw_install_generated_file("${datadir}/applications" "orvane.desktop" "${entry}")
