# bash completion for selahword: its options and commands, the texts
# installed (after --text), book names after show and after search --in, and
# file names after export.

_selahword_books() {
  # Names without their blanks, as references may write them: 1Samuel, SongofSongs.
  selahword show --books 2>/dev/null | sed 's/:.*//; s/ //g'
}

_selahword() {
  local cur prev words cword
  _init_completion || return

  case $prev in
    --text)
      COMPREPLY=($(compgen -W "$(selahword --list 2>/dev/null | awk '{ print $1 }')" -- "$cur"))
      return ;;
    --edit | --view)
      _filedir
      return ;;
    --in)
      # A list: complete the name after the last comma.
      local done=${cur%,*} last=${cur##*,}
      [[ $done == "$cur" ]] && done="" || done="$done,"
      COMPREPLY=($(compgen -P "$done" -W "OT NT $(_selahword_books)" -- "$last"))
      compopt -o nospace
      return ;;
  esac

  local command="" i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      --text) ((i++)) ;;
      -*) ;;
      *) command=${words[i]}; break ;;
    esac
  done

  case $command in
    "")
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--text --edit --view --manual --list --help --version" -- "$cur"))
      else
        COMPREPLY=($(compgen -W "show search export $(_selahword_books)" -- "$cur"))
      fi ;;
    export)
      _filedir ;;
    search)
      [[ $cur == -* ]] && COMPREPLY=($(compgen -W "--or --in --count --file --text --wrap" -- "$cur")) ;;
    *)
      # show, or a reference given without it.
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--text --wrap --books" -- "$cur"))
      else
        COMPREPLY=($(compgen -W "$(_selahword_books)" -- "$cur"))
      fi ;;
  esac
}
complete -F _selahword selahword
