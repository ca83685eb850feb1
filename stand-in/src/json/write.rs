use crate::ser::Record;
use crate::Error;

pub fn json(record: &Record) -> Result<String, Error> {
    if let Some((variant, content)) = record.split_variant() {
        return Ok(match content {
            Record::Unit(_) => string(variant),
            _ => format!("{{{}:{}}}", string(variant), json(&content)?),
        });
    }
    Ok(match record {
        Record::Scalar(text) if text.ends_with("inf") || text == "NaN" => "null".to_owned(),
        Record::Scalar(text) => text.clone(),
        Record::Str(text) => string(text),
        Record::None | Record::Unit(_) => "null".to_owned(),
        Record::Some(value) | Record::Newtype(_, value) => json(value)?,
        Record::Seq(_, items) => format!("[{}]", list(items.iter().map(json))?),
        Record::Map(_, entries) => {
            let written = entries
                .iter()
                .filter_map(|(key, value)| Some(entry(key, value.as_ref()?)));
            format!("{{{}}}", list(written)?)
        }
    })
}

fn list(items: impl Iterator<Item = Result<String, Error>>) -> Result<String, Error> {
    Ok(items.collect::<Result<Vec<_>, _>>()?.join(","))
}

/// A key that is not a string is written as a string of its JSON.
fn entry(key: &Record, value: &Record) -> Result<String, Error> {
    let key = json(key)?;
    let key = if key.starts_with('"') {
        key
    } else {
        string(&key)
    };
    Ok(format!("{key}:{}", json(value)?))
}

fn string(text: &str) -> String {
    let mut quoted = String::from('"');
    for character in text.chars() {
        match character {
            '"' | '\\' | '\n' | '\r' | '\t' => quoted.extend(character.escape_default()),
            '\0'..' ' => quoted += &format!("\\u{:04x}", character as u32),
            _ => quoted.push(character),
        }
    }
    quoted + "\""
}
