use crate::de::Content;
use crate::Error;

pub fn parse(text: &str) -> Result<Content<'_>, Error> {
    let mut reader = Reader { rest: text };
    match reader.value() {
        Some(value) if reader.rest.trim_ascii().is_empty() => Ok(value),
        _ => Err(Error(format!(
            "malformed JSON at byte {}",
            text.len() - reader.rest.len()
        ))),
    }
}

/// Each method gives `None` for malformed text, and leaves `rest` at the fault.
struct Reader<'de> {
    rest: &'de str,
}

impl<'de> Reader<'de> {
    fn eat(&mut self, token: &str) -> bool {
        self.rest = self.rest.trim_ascii_start();
        self.rest
            .strip_prefix(token)
            .map(|rest| self.rest = rest)
            .is_some()
    }

    fn take(&mut self, size: usize) -> Option<&'de str> {
        let taken;
        (taken, self.rest) = self.rest.split_at_checked(size)?;
        Some(taken)
    }

    fn value(&mut self) -> Option<Content<'de>> {
        if self.eat("null") {
            Some(Content::Unit)
        } else if self.eat("true") {
            Some(Content::Bool(true))
        } else if self.eat("false") {
            Some(Content::Bool(false))
        } else if self.eat("\"") {
            self.string()
        } else if self.eat("[") {
            self.list("]", Self::value).map(Content::Seq)
        } else if self.eat("{") {
            self.list("}", Self::entry).map(Content::Map)
        } else {
            self.number()
        }
    }

    fn list<T>(&mut self, close: &str, item: fn(&mut Self) -> Option<T>) -> Option<Vec<T>> {
        let mut items = Vec::new();
        while !self.eat(close) {
            (items.is_empty() || self.eat(",")).then_some(())?;
            items.push(item(self)?);
        }
        Some(items)
    }

    fn entry(&mut self) -> Option<(Content<'de>, Content<'de>)> {
        let key = self.eat("\"").then(|| self.string())??;
        Some((key, self.eat(":").then(|| self.value())??))
    }

    fn number(&mut self) -> Option<Content<'de>> {
        let after = self
            .rest
            .trim_start_matches(|c| matches!(c, '0'..='9' | '-' | '+' | '.' | 'e' | 'E'));
        let text = self.take(self.rest.len() - after.len())?;
        (text.parse().map(Content::U64).ok())
            .or_else(|| text.parse().map(Content::I64).ok())
            .or_else(|| text.parse().map(Content::U128).ok())
            .or_else(|| text.parse().map(Content::I128).ok())
            .or_else(|| text.parse().map(Content::F64).ok())
    }

    /// After the opening quote.
    fn string(&mut self) -> Option<Content<'de>> {
        let mut unescaped = String::new();
        loop {
            let plain = self.take(self.rest.find(['"', '\\'])?)?;
            match self.take(1)? {
                "\"" if unescaped.is_empty() => return Some(Content::Str(plain)),
                "\"" => return Some(Content::String(unescaped + plain)),
                _ => unescaped.extend(plain.chars().chain([self.escape()?])),
            }
        }
    }

    /// After a backslash.
    fn escape(&mut self) -> Option<char> {
        let letter = self.take(1)?;
        if letter != "u" {
            return "\"\\/\x08\x0c\n\r\t"
                .chars()
                .nth("\"\\/bfnrt".find(letter)?);
        }
        let mut units = vec![self.code_unit()?];
        if (0xD800..0xDC00).contains(&units[0]) && self.take(2)? == "\\u" {
            units.push(self.code_unit()?);
        }
        char::decode_utf16(units).next()?.ok()
    }

    fn code_unit(&mut self) -> Option<u16> {
        u16::from_str_radix(self.take(4)?, 16).ok()
    }
}
