// Empty until the library has its first source; delete when another file exists.
