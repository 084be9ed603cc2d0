# The help pages and the artwork, compiled into the program under ":/help/..." and ":/images/...".
# Included by resources/CMakeLists.txt after the `resources` library is defined.
set(dkp_asset_files
    help/index.html
    help/style.css
    help/new-lottery.html
    help/drawings.html
    help/merge.html
    help/import.html
    help/maintenance.html
    help/drawings-view.html
    help/printing.html
    help/files.html
    help/statistics.html
    help/graphics.html
    help/wheeling.html
    help/wheeling-guarantees.html
    help/wheeling-own-numbers.html
    help/pool.html
    images/toolbar.png
    images/drawkeep.svg
    images/drawkeep-48.png
    images/drawkeep-256.png)
list(TRANSFORM dkp_asset_files PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
qt_add_resources(resources "dkp_assets" PREFIX "/" BASE ${CMAKE_CURRENT_LIST_DIR}
                 FILES ${dkp_asset_files})
