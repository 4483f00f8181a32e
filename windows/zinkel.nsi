; The installer of the Windows version (made by scripts/windows.sh with makensis):
;   makensis -DVERSION=3.0 -DSOURCE=<folder to ship> -DFILES=<its uninstall list> -DICON=<icon> -DSIZE_KB=<n> -DOUTFILE=<setup.exe> zinkel.nsi
; German throughout; /S installs without a question (for the administrator of a school's PCs), the
; uninstaller takes away exactly what the installer put there, and then the folder if it is empty.
; A 64-bit installer for the 64-bit programs (and for Wine without its 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"

!define PRODUCT "Zinkel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zinkel"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1031 "FileDescription" "Zinkel – Glücksspiele und Verteilungen: Installation"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "CompanyName" "Zinkel-Projekt"
VIAddVersionKey /LANG=1031 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zinkel1.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Zinkel – Glücksspiele starten"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; The Start menu entries of one program: the program, and the program for a projector at three zooms.
!macro Eintraege EXE TITEL
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${TITEL}.lnk" "$INSTDIR\${EXE}.exe" "" "$INSTDIR\${EXE}.exe" 0
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Projektor\${TITEL} (Projektor 150 %).lnk" "$INSTDIR\${EXE}.exe" "--zoom 150" "$INSTDIR\${EXE}.exe" 0
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Projektor\${TITEL} (Projektor 200 %).lnk" "$INSTDIR\${EXE}.exe" "--zoom 200" "$INSTDIR\${EXE}.exe" 0
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Projektor\${TITEL} (Projektor, passend zum Bildschirm).lnk" "$INSTDIR\${EXE}.exe" "--zoom fit" "$INSTDIR\${EXE}.exe" 0
!macroend
!macro EintraegeWeg TITEL
  Delete "$SMPROGRAMS\${PRODUCT}\${TITEL}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Projektor\${TITEL} (Projektor 150 %).lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Projektor\${TITEL} (Projektor 200 %).lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Projektor\${TITEL} (Projektor, passend zum Bildschirm).lnk"
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Zinkel braucht ein 64-Bit-Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Zinkel"
  ; For every user of the PC: the Start menu of all users.
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"
  CreateDirectory "$SMPROGRAMS\${PRODUCT}\Projektor"
  !insertmacro Eintraege zinkel1 "Zinkel – Glücksspiele"
  !insertmacro Eintraege zinkel2 "Zinkel – Verteilungen"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zinkel – Glücksspiele und Verteilungen"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Zinkel-Projekt"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zinkel1.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  !insertmacro EintraegeWeg "Zinkel – Glücksspiele"
  !insertmacro EintraegeWeg "Zinkel – Verteilungen"
  RMDir "$SMPROGRAMS\${PRODUCT}\Projektor"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  ; Exactly the installed files, then the folders they were in if nothing else is left there.
  !include "${FILES}"
  Delete "$INSTDIR\Deinstallieren.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
