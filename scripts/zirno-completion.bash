# bash completion for zirno, both faces: after a run mode (1 or 2) the DOS
# face's names and options, otherwise the Unix face's options, their values
# and file names. Needs bash alone, not the bash-completion package.

_zirno_unix_options="--output --output-dir --to --jobs --encoding --config --quiet --verbose --pco --help --version
  --title --center-title --no-center-title --indent-headings --no-indent-headings --indent-text --no-indent-text
  --text-spacing --heading-spacing --protect-headings --no-protect-headings --numbering --underline --lang"
_zirno_dos_options="/IH=Y /IH=N /IT=Y /IT=N /ST=1 /ST=2 /SH=1 /SH=2 /xP=Y /xP=N /TI=Y /TI=N /CN=Y /CN=N /PN=A /PN=F
  /x1= /x2= /xR=42 /xR=50 /xF= /LG="

# The values an option of the Unix face takes; "files" or "folders" for a
# name, nothing for an option that takes no value.
_zirno_values() {
  case $1 in
    --to | -t) echo "wp42 wp5 odt html md opml docx" ;;
    --encoding) echo "cp437 utf-8 auto" ;;
    --title) echo "auto yes no" ;;
    --numbering) echo "auto fixed" ;;
    --text-spacing | --heading-spacing) echo "1 2" ;;
    --output | -o | --config) echo files ;;
    --output-dir) echo folders ;;
    --jobs | -j | --underline | --lang) echo any ;;
  esac
}

_zirno_reply() {
  local values=$1 word=$2
  case $values in
    files) mapfile -t COMPREPLY < <(compgen -f -- "$word") ;;
    folders) mapfile -t COMPREPLY < <(compgen -d -- "$word") ;;
    any) COMPREPLY=() ;;
    *) mapfile -t COMPREPLY < <(compgen -W "$values" -- "$word") ;;
  esac
}

_zirno_dos() {
  local word=$1 index=$2
  if ((index <= 3)); then
    _zirno_reply files "$word"
  elif [[ ${COMP_WORDS[1]} =~ ^\ *\+?0*1$ ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$_zirno_dos_options" -- "$word")
  fi
}

# The DOS face's command line begins with a whole number.
_zirno_is_dos() {
  if ((COMP_CWORD == 1)); then
    [[ ${COMP_WORDS[1]} == [0-9+\$]* ]]
  else
    [[ ${COMP_WORDS[1]} =~ ^\ *[+-]?(\$[0-9A-Fa-f]+|[0-9]+)$ ]]
  fi
}

_zirno() {
  local cword=$COMP_CWORD word=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]} option=""
  COMPREPLY=()
  if ((cword == 1)) && [[ $word == [0-9]* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "1 2" -- "$word")
    return
  fi
  if _zirno_is_dos; then
    _zirno_dos "$word" "$cword"
    return
  fi
  # "--to=wp" may come as one word, or as "--to", "=" and "wp" where "=" breaks words.
  if [[ $word == "=" ]]; then
    option=$previous word=""
  elif [[ $previous == "=" ]]; then
    option=${COMP_WORDS[cword - 2]}
  elif [[ $word == --*=* ]]; then
    option=${word%%=*} word=${word#*=}
  else
    option=$previous
  fi
  local values
  values=$(_zirno_values "$option")
  if [[ -n $values ]]; then
    _zirno_reply "$values" "$word"
  elif [[ $word == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$_zirno_unix_options" -- "$word")
  else
    _zirno_reply files "$word"
  fi
}

complete -o filenames -F _zirno zirno
