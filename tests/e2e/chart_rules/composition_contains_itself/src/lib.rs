#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_schema(Messages)]
    #[kestrion_endpoint_server]
    pub endpoint: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Messages {
    #[kestrion_request]
    Ask(bool),
    #[kestrion_response]
    #[kestrion_chart(layer)]
    Overlay(Overlay),
}

#[derive(KestrionAvroDecode)]
#[kestrion_chart(layer)]
pub struct Overlay {
    #[kestrion_chart(point)]
    pub samples: Vec<Sample>,
    pub again: Option<Box<Overlay>>,
}

#[derive(KestrionAvroDecode)]
pub struct Sample {
    #[kestrion_chart_channel(x)]
    pub label: String,
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(id = value, min = 0)]
    pub value: f64,
}
