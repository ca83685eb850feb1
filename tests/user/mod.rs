//! Crates that depend on this one.

use std::fs;
use std::path::{Path, PathBuf};

/// Writes a library made of `source` that knows the stand-in as `runtime`, and gives its folder.
pub fn package(name: &str, edition: &str, runtime: &str, source: &str) -> PathBuf {
    let folder = Path::new(env!("CARGO_TARGET_TMPDIR")).join(format!("users/{name}"));
    let root = env!("CARGO_MANIFEST_DIR");
    let manifest = format!(
        r#"
        workspace = {{}}
        package = {{ name = "{name}", edition = "{edition}" }}
        lib.path = "lib.rs"
        dependencies.vorlo_derive.path = '{root}'
        dependencies.{runtime} = {{ package = "vorlo", path = '{root}/stand-in' }}
        "#
    );
    fs::create_dir_all(&folder).unwrap();
    fs::write(folder.join("Cargo.toml"), manifest).unwrap();
    fs::write(folder.join("lib.rs"), source).unwrap();
    folder
}
