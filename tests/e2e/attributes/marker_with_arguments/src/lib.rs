#[derive(KestrionAvroDecode)]
#[kestrion_hidden(yes)]
pub struct S {
    pub a: u8,
}
