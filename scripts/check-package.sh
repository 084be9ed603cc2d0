#!/usr/bin/env bash
# Builds the Debian package and checks it as a distribution would: lintian (errors fail,
# warnings are shown), the desktop entry and the AppStream metadata validated, and the files a
# desktop needs present in it.
set -euo pipefail
cd "$(dirname "$0")/.."
make package
deb=$(ls build-package/drawkeep_*.deb)

desktop-file-validate packaging/drawkeep.desktop
appstreamcli validate --no-net packaging/org.drawkeep.Drawkeep.metainfo.xml

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in ./usr/bin/drawkeep \
                ./usr/share/applications/drawkeep.desktop \
                ./usr/share/icons/hicolor/scalable/apps/drawkeep.svg \
                ./usr/share/icons/hicolor/48x48/apps/drawkeep.png \
                ./usr/share/icons/hicolor/256x256/apps/drawkeep.png \
                ./usr/share/mime/packages/drawkeep.xml \
                ./usr/share/metainfo/org.drawkeep.Drawkeep.metainfo.xml \
                ./usr/share/man/man1/drawkeep.1.gz \
                ./usr/share/doc/drawkeep/copyright \
                ./usr/share/doc/drawkeep/help/index.html; do
  grep -qxF "$expected" <<< "$files" || { echo "missing from the package: $expected"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no run-time dependencies"; exit 1; }

# Errors fail the check; warnings and notes are shown.
lintian --fail-on error --display-info "$deb"
echo "package ok: $deb"
