# Writes the preload lists that ResourceManager::Init reads. Run by every build, so that no list can go stale:
#   cmake -DASSETS=<folder> -DGENERATED=<folder> -P PreloadLists.cmake

# Lists the files below `folder` that match `pattern`. `type` is the extension by which the loader picks the asset type.
function(write_list folder pattern type)
  set(entries)
  foreach(root ${ASSETS} ${GENERATED})
    file(GLOB_RECURSE files RELATIVE ${root} ${root}/${folder}/${pattern})
    list(APPEND entries ${files})
  endforeach()
  list(FILTER entries EXCLUDE REGEX "/resources_list\\.txt$")
  list(TRANSFORM entries REPLACE "\\.[^.]*$" ".${type}")
  list(JOIN entries "," text)

  set(list ${GENERATED}/${folder}/resources_list.txt)
  if(EXISTS ${list})
    file(READ ${list} old)
  endif()
  if(NOT EXISTS ${list} OR NOT old STREQUAL text)
    file(WRITE ${list} "${text}")
  endif()
endfunction()

write_list(CSV *.csv txt)
write_list(Names *.txt txt)
write_list(Data *.xml asset)
write_list(Res *.svg png)
write_list(Sound *.ogg mp3)
